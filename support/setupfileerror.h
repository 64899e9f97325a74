// Why a setup, a situation or a link to one cannot be saved or opened.
#pragma once

#include <stdexcept>

// The text names the file (or the link) and what is wrong.
class TSetupFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
