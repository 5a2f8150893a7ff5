#pragma once

#include <functional>
#include <string>

namespace testing_support {

// Runs body in a forked child and gives back what it reported: empty when every check held,
// else its own description of the failure, or how the child ended. The child starts with
// this thread alone, so the test must not fork while threads of its own run. A child that
// has not ended after a minute is killed by SIGALRM, which the report names.
std::string RunInChild(const std::function<std::string()>& body);

// RunInChild under the ids of 'nobody' (65534) when this process runs as root, whom the
// kernel's permission rules would not bind.
std::string RunAsNormalUser(const std::function<std::string()>& body);

}  // namespace testing_support
