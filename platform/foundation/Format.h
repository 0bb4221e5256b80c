#pragma once

// printf-style formatting with the platform's "%@": an object's
// description(), or "(null)" for null. Every other conversion, with its
// flags, width, precision and length modifier, is handed to vsnprintf one at
// a time with the argument read as the type that conversion names, so the
// output is exactly C's ("%.f" of 2.5 is "2", "%f" of -1 is "-1.000000").
// Arguments are C varargs: pass objects as pointers, texts as const char*.

#include <cstdarg>
#include <string>

namespace platform {

[[nodiscard]] std::string formatString(const char* format, va_list arguments);

}
