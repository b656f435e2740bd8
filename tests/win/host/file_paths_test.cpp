// Paths as a Linux command line hands them to the host: names Windows cannot hold, and absolute
// Linux paths however many slashes they begin with.
#include "file_paths.h"

#include <gtest/gtest.h>

namespace {

TEST(FilePaths, CharactersNoWindowsNameHolds) {
    const struct {
        std::wstring path;
        std::string found;
    } cases[] = {
        {L"plain name.wav", ""},
        {L"C:\\music\\take 1.wav", ""},
        {L"Z:/tmp/x.wav", ""},
        {L"\\\\?\\C:\\long\\x.wav", ""},
        {L"a<b.wav", "'<'"},
        {L"dir/a>b.wav", "'>'"},
        {L"p|x.wav", "'|'"},
        {L"why?.wav", "'?'"},
        {L"\\\\?\\C:\\why?.wav", "'?'"},
        {L"all*.wav", "'*'"},
        {L"say \"hi\".wav", "'\"'"},
        {L"tab\there.wav", "the control character 0x09"},
        {L"c:d.wav", "':' (other than a drive's)"},
        {L"dir/12:30.wav", "':' (other than a drive's)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.found);
        EXPECT_EQ(ForbiddenNameCharacter(c.path), c.found);
    }
}

TEST(FilePaths, ALinuxPathWithLeadingSlashesIsTheLinuxPath) {
    const std::wstring one = FullPath(L"/tmp/corvane-x.wav");
    ASSERT_FALSE(one.empty());
    EXPECT_EQ(one.substr(1), L":\\tmp\\corvane-x.wav");
    EXPECT_EQ(FullPath(L"//tmp/corvane-x.wav"), one);
    EXPECT_EQ(FullPath(L"///tmp//corvane-x.wav"), one);
}

}  // namespace
