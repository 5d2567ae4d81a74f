/*
 * Holds the one installed host in a function-local static; a reference from GetHost lasts until
 * the next InstallHost.
 */
#include "platform/host/Host.h"

#include "platform/host/HeadlessHost.h"

namespace platform {

namespace {

std::unique_ptr<Host>& Slot()
{
    static std::unique_ptr<Host> host;
    return host;
}

} // namespace

Host& GetHost()
{
    if (!Slot())
        Slot() = std::make_unique<HeadlessHost>(1024, 768);
    return *Slot();
}

void InstallHost(std::unique_ptr<Host> host) { Slot() = std::move(host); }

} // namespace platform
