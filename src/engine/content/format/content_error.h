// The error that malformed or missing content raises, in the packer and in the client alike.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace ZUVI {

class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;

  /// `where` is a file, or "file:line".
  ContentError(std::string_view where, std::string_view problem)
      : std::runtime_error(std::string(where).append(": ").append(problem)) {}
};

}  // namespace ZUVI
