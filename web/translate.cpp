/*
 * Asks the page's Module.translate for a text's wording and returns it as a std::string.
 */
#include "translate.h"

#include <emscripten.h>

#include <cstdlib>

// A string of the module's heap, which the caller frees.
EM_JS(char*, fl_page_translate, (const char* context, const char* text), {
    const worded = Module.translate(UTF8ToString(context), UTF8ToString(text));
    const size = lengthBytesUTF8(worded) + 1;
    const at = _malloc(size);
    stringToUTF8(worded, at, size);
    return at;
});

std::string PageTranslate(const char* context, const char* text)
{
    char* worded = fl_page_translate(context, text);
    // The text is copied before the free, because worded is the heap block the JavaScript side
    // allocated.
    std::string result(worded);
    std::free(worded);
    return result;
}
