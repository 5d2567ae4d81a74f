// Starting a program of the build from a test: extra environment entries on top
// of the test's own, its output to a file (or dropped), waiting for its exit with
// a limit. And reading a PNG it wrote back as 0xRRGGBB pixels.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

// -1 when it could not be started. Standard output and error go to outputFile,
// or are dropped when it is empty.
pid_t SpawnProgram(const std::vector<std::string>& args, const std::vector<std::string>& env,
                   const std::string& outputFile = std::string());
// Waits up to timeoutMs for the process; true with its exit code, false (and the
// process killed) when it did not end in time or was killed by a signal.
bool WaitForExit(pid_t pid, int timeoutMs, int* exitCode);

struct PngPixels {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // 0xRRGGBB, row by row

    // Needs a window system (a HeadlessScreen) for the platform's bitmap reader.
    bool Read(const std::string& file);
    uint32_t At(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};

} // namespace testsupport
