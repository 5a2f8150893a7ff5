#pragma once

#include <gtest/gtest.h>

#include <string>

#include "base/whole_file.h"

// The bytes of a sample file in fixtures/; a failure of the test when it cannot be read.
inline std::string DeveloperFixture(const char* name) {
    const auto text = ReadWholeText(std::string(DEVELOPER_FIXTURES) + "/" + name);
    if (!text) ADD_FAILURE() << "cannot read the fixture " << name;
    return text.value_or(std::string());
}
