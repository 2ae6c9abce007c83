#pragma once
// A refusal the user is told about. The message is Russian, in UTF-8; the
// command guard of the windows shows it in an error box and the batch tool
// prints it. Everything that reads a user's file throws this on bad input.
#include <stdexcept>
#include <string>

namespace verdan {

class UserError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace verdan
