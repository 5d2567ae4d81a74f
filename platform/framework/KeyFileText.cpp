/*
 * Filters INI text in one pass, line by line, copying each kept line unchanged so that comments,
 * blank lines and line ends survive.
 */
#include "platform/framework/KeyFileText.h"

#include <set>
#include <utility>

namespace platform {
namespace {

std::string Trim(const std::string& s)
{
    const size_t first = s.find_first_not_of(" \t");
    if (first == std::string::npos)
        return std::string();
    const size_t last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

} // namespace

std::string KeepFirstKeys(const std::string& text)
{
    // Keys are stored with their group header, so the same name may occur in two groups, while a
    // group reopened further down still remembers its earlier keys.
    std::set<std::pair<std::string, std::string>> seen;
    std::string group;
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        const size_t next = end == std::string::npos ? text.size() : end + 1;
        const std::string line = text.substr(pos, next - pos);
        pos = next;
        const std::string trimmed = Trim(line.substr(0, line.find('\n')));
        if (!trimmed.empty() && trimmed[0] == '[') {
            group = trimmed;
        } else if (!trimmed.empty() && trimmed[0] != '#') {
            const size_t eq = trimmed.find('=');
            // Spaces around the key don't count: after "a=1", the line "a = 2" in the same group
            // is dropped.
            if (eq != std::string::npos && !seen.insert({group, Trim(trimmed.substr(0, eq))}).second)
                continue;
        }
        out += line;
    }
    return out;
}

} // namespace platform
