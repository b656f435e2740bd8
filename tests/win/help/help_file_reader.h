// A small reader of the WinHelp files the build writes, written apart from the compiler so that
// the tests check the file against the format rather than against the compiler's own idea of
// it: the internal directory, the numeric context map and the topic titles.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace corvane::test {

class HelpFileReader {
  public:
    // False when the file cannot be read or is not a help file.
    bool Load(const std::wstring& path);

    // The names in the internal directory, in its order.
    const std::vector<std::string>& FileNames() const { return names_; }
    // The help file's title, from |SYSTEM.
    const std::string& Title() const { return title_; }
    // Numeric context id -> the title of the topic it opens; empty for an id the map lacks.
    std::map<std::uint32_t, std::string> ContextTitles() const;

  private:
    bool ReadDirectory(std::uint32_t start);
    bool ReadSystem();
    bool ReadTopics();
    const std::uint8_t* InternalFile(const std::string& name, std::uint32_t* size) const;

    std::vector<std::uint8_t> bytes_;
    std::vector<std::string> names_;
    std::map<std::string, std::uint32_t> offsets_;
    std::string title_;
    // TOPICOFFSET of each topic's start -> its title.
    std::map<std::uint32_t, std::string> topics_;
};

}  // namespace corvane::test
