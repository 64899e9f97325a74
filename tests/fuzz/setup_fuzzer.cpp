// Fuzzes the setup codec: any bytes give a setup (with its measurements) or a
// problem worded in a message, never a crash, a hang or a deep recursion. A
// setup that is read is written to a text that reads back to the same setup
// and is written again to the same text.
#include "setupcodec.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

[[noreturn]] void Fault(const char* what)
{
    std::fprintf(stderr, "setup fault: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto read = model::ReadSituation(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!read) {
        if (model::ProblemText(read.Problem(), model::Untranslated, "f.json").size() <= 12) Fault("a message without words");
        return 0;
    }
    const model::TSituation& setup = *read;
    const std::string text = model::WriteSituation(setup);
    const auto again = model::ReadSituation(text);
    if (!again) Fault("a setup that was read does not read back");
    if (!(*again == setup)) Fault("a setup reads back changed");
    if (model::WriteSituation(*again) != text) Fault("a setup is written differently the second time");
    return 0;
}
