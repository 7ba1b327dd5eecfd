#pragma once
// The framework's exception classes. The application object's fatal-error report names an
// exception by testing it against these classes, so more specific ones derive from their base.

#include <stdexcept>
#include <string>

namespace fw {

class RuntimeException : public std::runtime_error {
  public:
    explicit RuntimeException(const std::string& message = {}) : std::runtime_error(message) {}
};

#define KORVEL_FW_EXCEPTION(Name, Base)                                   \
    class Name : public Base {                                            \
      public:                                                             \
        explicit Name(const std::string& message = {}) : Base(message) {} \
    };

KORVEL_FW_EXCEPTION(IllegalCastException, RuntimeException)
KORVEL_FW_EXCEPTION(KeyNotFoundException, RuntimeException)
KORVEL_FW_EXCEPTION(NilObjectException, RuntimeException)
KORVEL_FW_EXCEPTION(OutOfBoundsException, RuntimeException)
KORVEL_FW_EXCEPTION(OutOfMemoryException, RuntimeException)
KORVEL_FW_EXCEPTION(RegExException, RuntimeException)
KORVEL_FW_EXCEPTION(RegExSearchPatternException, RegExException)
KORVEL_FW_EXCEPTION(ShellNotRunningException, RuntimeException)
KORVEL_FW_EXCEPTION(StackOverflowException, RuntimeException)
KORVEL_FW_EXCEPTION(TypeMismatchException, RuntimeException)
KORVEL_FW_EXCEPTION(UnsupportedFormatException, RuntimeException)
KORVEL_FW_EXCEPTION(FunctionNotFoundException, RuntimeException)

#undef KORVEL_FW_EXCEPTION

}  // namespace fw
