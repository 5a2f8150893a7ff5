/*
 * Checks the INI parser and writer on strings in memory, with no file involved. ParseIni turns
 * text into an IniDocument, FindIniValue and SetIniValue work on that document, and SerialiseIni
 * turns it back into text. Comparing the serialised text with the original shows that lines which
 * were not set survive byte for byte.
 */
#include "base/ini_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(IniText, ParsesOddInput) {
    const IniDocument doc = ParseIni(
        "stray=before any section\r\n"
        "  [ Box ]  ; trailing text\r\n"
        "; Port=commented\r\n"
        "Port =  COM3  \r\n"
        "no equals sign\r\n"
        "Name=\"quoted value\"\r\n"
        "Empty=\r\n"
        "Eq=a=b\r\n"
        "[broken\r\n"
        "port=second\r\n"
        "[box]\r\n"
        "Late=yes");
    struct Case {
        const char* section;
        const char* key;
        std::optional<std::string> value;
    };
    // A key that is present without a value gives an empty string, while one that is not found
    // gives nullopt.
    const Case cases[] = {
        {"box", "PORT", "COM3"},
        {"BOX", "name", "quoted value"},
        {"Box", "Empty", ""},
        {"Box", "Eq", "a=b"},
        {"Box", "port", "COM3"},              // the first one wins
        {"Box", "Late", std::nullopt},        // a repeated section is not searched
        {"Box", "; Port", std::nullopt},
        {"", "stray", std::nullopt},
        {"Missing", "Port", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(FindIniValue(doc, c.section, c.key), c.value) << c.section << "/" << c.key;
}

TEST(IniText, RewriteKeepsEveryOtherLine) {
    const std::string original =
        "; settings\n"
        "[Box]\n"
        "Port=COM3\n"
        "\n"
        "junk line\n"
        "[View]\n"
        "Zoom=2\n";
    IniDocument doc = ParseIni(original);
    EXPECT_EQ(SerialiseIni(doc), original);

    ASSERT_TRUE(SetIniValue(doc, "box", "PORT", "COM4"));
    // A new key goes straight after the section's last key, ahead of the blank line; a new section
    // goes at the end of the text.
    ASSERT_TRUE(SetIniValue(doc, "Box", "Speed", "115200"));
    ASSERT_TRUE(SetIniValue(doc, "New", "Key", "v"));
    EXPECT_EQ(SerialiseIni(doc),
              "; settings\n"
              "[Box]\n"
              "Port=COM4\n"
              "Speed=115200\n"
              "\n"
              "junk line\n"
              "[View]\n"
              "Zoom=2\n"
              "[New]\n"
              "Key=v\n");
}

// Windows editors save "\xEF\xBB\xBF[Device]\r\n...": the mark is no part of the header.
TEST(IniText, AByteOrderMarkIsSkippedAndWrittenBack) {
    const std::string original = "\xEF\xBB\xBF[Device]\r\nPort=COM3\r\n[View]\r\nZoom=2\r\n";
    IniDocument doc = ParseIni(original);
    EXPECT_EQ(FindIniValue(doc, "Device", "Port"), "COM3");
    EXPECT_EQ(SerialiseIni(doc), original);
    ASSERT_TRUE(SetIniValue(doc, "Device", "Port", "COM4"));
    EXPECT_EQ(SerialiseIni(doc), "\xEF\xBB\xBF[Device]\r\nPort=COM4\r\n[View]\r\nZoom=2\r\n");

    // The reverse case: text without a mark must not gain one.
    IniDocument plain = ParseIni("[Device]\nPort=COM3\n");
    ASSERT_TRUE(SetIniValue(plain, "Device", "Port", "COM4"));
    EXPECT_EQ(SerialiseIni(plain), "[Device]\nPort=COM4\n") << "a mark was added";
}

TEST(IniText, RefusesTextThatWouldBreakTheFile) {
    IniDocument doc = ParseIni("[A]\r\nk=v\r\n");
    const std::string before = SerialiseIni(doc);
    // The line break would end the value and start a section [B] at the next parse.
    EXPECT_FALSE(SetIniValue(doc, "A", "k", "v\r\n[B]"));
    // Parsing splits at the first equals sign, so this would come back as key k with value "x=v".
    EXPECT_FALSE(SetIniValue(doc, "A", "k=x", "v"));
    EXPECT_FALSE(SetIniValue(doc, "A", "", "v"));
    EXPECT_FALSE(SetIniValue(doc, "A", "[k]", "v"));
    EXPECT_FALSE(SetIniValue(doc, "A]", "k", "v"));
    // Spaces around a section name are trimmed in parsing, so " A" could not be read back as
    // written.
    EXPECT_FALSE(SetIniValue(doc, " A", "k", "v"));
    // A refused call must leave the document as it was.
    EXPECT_EQ(SerialiseIni(doc), before);
}

}  // namespace
