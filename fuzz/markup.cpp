// Fuzz target: the multi-font markup reader. Any bytes must give steps inside the
// text that cover it in order, and tag values in their documented ranges.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "grid/celltype/VekMarkupParser.h"

namespace {

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

void CheckTag(const VekMarkupTag& tag)
{
    Check(tag.size >= kMarkupMinSize && tag.size <= kMarkupMaxSize);
    Check(tag.weight >= 0 && tag.weight <= kMarkupMaxWeight);
    Check(std::strlen(tag.face) <= static_cast<size_t>(kMarkupFaceBytes));
    for (const char* c = tag.face; *c; ++c)
        Check(!(*c >= 'a' && *c <= 'z'));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1u << 20))
        return 0;
    // A copy of exactly the input's size, so that reading past it is caught.
    char* text = static_cast<char*>(std::malloc(size ? size : 1));
    if (size)
        std::memcpy(text, data, size);
    const int length = static_cast<int>(size);
    CVekMarkupParser parser(text, length);
    VekMarkupStep step;
    int covered = 0;
    while (parser.Next(&step)) {
        Check(step.start >= covered && step.length >= 0 && step.start + step.length <= length);
        if (step.kind == VekMarkupStepKind::Character) {
            Check(step.start == covered && step.length >= 1 && step.length <= 4);
            covered = step.start + step.length;
        } else {
            Check(step.start == covered + 2);
            CheckTag(CVekMarkupParser::ParseTag(text + step.start, step.length));
            covered = step.start + step.length + 1;
        }
    }
    Check(covered >= length);
    // The whole input as one tag body as well.
    CheckTag(CVekMarkupParser::ParseTag(text, length));
    std::free(text);
    return 0;
}
