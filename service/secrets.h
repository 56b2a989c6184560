#pragma once

#include <string>
#include <string_view>

namespace korvana::service {

/// 256 random bits as hexadecimal digits.
std::string newSecret();

bool isWellFormedSecret(std::string_view text);

/// What is stored in a secret's place. Secrets are random and long, so a fast hash without salt is enough.
std::string hashSecret(std::string_view secret);

/// 128 bits of a hash of `text`, as hexadecimal digits: enough to tell apart texts that nobody chose to collide.
std::string fingerprint(std::string_view text);

} // namespace korvana::service
