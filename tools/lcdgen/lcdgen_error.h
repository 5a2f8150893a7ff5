#pragma once

#include <stdexcept>

// Any fault in the manifest, a font or a text; lcdgen prints its message and exits non-zero.
class LcdgenError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
