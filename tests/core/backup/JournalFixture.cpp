#include "JournalFixture.h"

#include "core/TextFile.h"

#include <cstdio>
#include <sys/wait.h>

namespace kestrava::test {

JournalFolder::JournalFolder()
{
    m_home.writeLines("database/Anna, Three Cards.srml", {"[SRML]", "Anna's reading"});
    m_home.writeLines("database/Bob.srml", {"[SRML]", "Bob's reading"});
    m_home.writeLines("diary/Anna 1.srml", {"[SRML]", "diary of Anna"});
    m_home.writeRaw("diary/notes.txt", "a note without line end");
    m_home.writeLines("spreads/Three Cards.srml", {"[SPREAD]", "Three Cards"});
    m_home.writeLines("titles/custom.srml", {"My Fool"});
    m_home.writeLines("titles/default.srml", {"The Fool"});
    m_home.writeLines("descriptions/Custom.srml", {"[1]", "mine"});
    m_home.writeLines("descriptions/Alpha.srml", {"[1]", "shipped"});
    m_home.writeLines("xfiles/ka-9.1.21.dll", {"true", "", "Deck"});
    m_home.writeLines("xfiles/cdm.dll", {"1", "0"});
    m_home.writeLines("xfiles/readme.txt", {"working files"});
    std::string picture(3000, '\0');
    for (std::size_t i = 0; i < picture.size(); ++i)
        picture[i] = static_cast<char>(i * 7919 % 251);
    m_home.writeRaw("cards/Deck/normal/1.jpg", picture);
    m_home.writeRaw("cards/Deck/blank/0.jpg", picture.substr(10));
}

std::map<std::string, std::string> snapshot(const std::filesystem::path& root)
{
    std::map<std::string, std::string> files;
    std::error_code ec;
    for (std::filesystem::recursive_directory_iterator it(root, ec), end; !ec && it != end;
         it.increment(ec))
        if (it->is_regular_file())
            files[std::filesystem::relative(it->path(), root).string()] = readFile(it->path());
    return files;
}

std::map<std::string, std::string> journalSnapshot(const std::filesystem::path& root)
{
    auto files = snapshot(root);
    std::erase_if(files, [](const auto& file) {
        const std::string& name = file.first;
        return name.starts_with("backups/") || name.starts_with("cards/") ||
               name == "titles/default.srml" || name == "descriptions/Alpha.srml" ||
               name == "xfiles/readme.txt";
    });
    return files;
}

Ran run(const std::string& commandLine)
{
    Ran ran;
    FILE* pipe = ::popen((commandLine + " 2>&1").c_str(), "r");
    if (!pipe)
        return ran;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        ran.out.append(buffer, n);
    const int status = ::pclose(pipe);
    ran.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return ran;
}

std::string quoted(const std::string& text)
{
    return "'" + replaceAll(text, "'", "'\\''") + "'";
}

} // namespace kestrava::test
