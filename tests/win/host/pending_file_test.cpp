// Pending files: nothing at the targets until they are kept together, then each whole at its
// target and nothing else left in the folder.
#include "pending_file.h"

#include <algorithm>

#include "wav_test_files.h"

namespace {

void WriteText(PendingFile& file, const std::string& text) {
    ASSERT_HRESULT_SUCCEEDED(file.file().WriteAt(0, text.data(), text.size()));
}

std::string ReadText(const std::wstring& path) {
    WinFile file;
    if (FAILED(file.OpenForReading(path))) return "(missing)";
    std::string text(static_cast<size_t>(file.Size()), '\0');
    file.ReadAt(0, text.data(), text.size());
    return text;
}

TEST(PendingFile, TwoFilesAppearTogetherOnlyWhenKept) {
    ScratchFolder folder;
    const std::wstring out = folder.File(L"out.wav");
    const std::wstring state = folder.File(L"state.bin");
    PendingFile first, second;
    ASSERT_HRESULT_SUCCEEDED(first.Create(out));
    ASSERT_HRESULT_SUCCEEDED(second.Create(state));
    WriteText(first, "new output");
    WriteText(second, "new state");
    {
        WinFile old;
        ASSERT_HRESULT_SUCCEEDED(old.CreateNew(out));
        ASSERT_HRESULT_SUCCEEDED(old.WriteAt(0, "old", 3));
    }
    EXPECT_EQ(ReadText(out), "old");
    EXPECT_FALSE(FileExists(state));

    ASSERT_HRESULT_SUCCEEDED(KeepTogether({&first, nullptr, &second}));
    EXPECT_EQ(ReadText(out), "new output");
    EXPECT_EQ(ReadText(state), "new state");
    std::vector<std::wstring> names = folder.FileNames();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::wstring>{L"out.wav", L"state.bin"}));
}

TEST(PendingFile, ADiscardedOrAbandonedFileLeavesTheFolderAsItWas) {
    ScratchFolder folder;
    {
        PendingFile abandoned;
        ASSERT_HRESULT_SUCCEEDED(abandoned.Create(folder.File(L"a.wav")));
        WriteText(abandoned, "never kept");
        PendingFile discarded;
        ASSERT_HRESULT_SUCCEEDED(discarded.Create(folder.File(L"b.wav")));
        discarded.Discard();
        EXPECT_EQ(folder.FileNames().size(), 1u);
        EXPECT_HRESULT_SUCCEEDED(KeepTogether({&discarded}));
    }
    EXPECT_TRUE(folder.FileNames().empty());
}

}  // namespace
