// The engine's texts in the page's language: the page's table, built from the
// translation file, answers through Module.translate.
#pragma once

#include <string>

std::string PageTranslate(const char* context, const char* text);
