#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace test {

// Runs body in a forked copy of the test process whose files may grow to at most maxFileBytes
// (RLIMIT_FSIZE, with SIGXFSZ ignored so that a write past it fails instead of killing the
// copy): a full disk without root. Gives what body returned, or nothing when the copy died.
std::optional<QString> RunWithFileSizeLimit(long maxFileBytes,
                                            const std::function<QString()>& body);

} // namespace test
