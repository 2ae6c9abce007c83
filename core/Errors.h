#pragma once
// A refusal the user is told about. The message is Russian, in UTF-8; the
// command guard of the windows shows it in an error box and the batch tool
// prints it. Everything that reads a user's file throws this on bad input.
#include <exception>
#include <stdexcept>
#include <string>

namespace verdan {

class UserError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The Russian text (UTF-8) for an error that ended a command: a UserError's
// own message, a fixed text for exhausted memory, else a preamble and what().
std::string ErrorMessage(const std::exception& error);

}  // namespace verdan
