// A tiny program for tests of started programs: writes its arguments after the
// first, one a line, into the file named by the first. No shell, no environment:
// what arrives is exactly the argument vector it was started with.
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    std::FILE* out = std::fopen(argv[1], "w");
    if (!out)
        return 1;
    for (int i = 2; i < argc; ++i)
        std::fprintf(out, "%s\n", argv[i]);
    return std::fclose(out) == 0 ? 0 : 1;
}
