/*
 * Makes a uniquely named directory under the system's temporary path and, when destroyed, puts the
 * environment back before deleting the tree.
 */
#include "support/ScratchDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

ScratchDir::ScratchDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "zorvel-test-XXXXXX").string();
    // mkdtemp overwrites the six X's in place, so it gets the string's own buffer; on failure
    // m_path stays empty and the destructor deletes nothing.
    char* made = mkdtemp(pattern.data());
    m_path = made ? made : "";
}

ScratchDir::~ScratchDir()
{
    if (m_configSet) {
        if (m_hadConfig)
            setenv("XDG_CONFIG_HOME", m_savedConfig.c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
    }
    std::error_code ignored;
    if (!m_path.empty()) {
        // A test may have taken away its own access to the directory; without this, remove_all
        // could not empty it.
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(m_path, ignored);
    }
}

void ScratchDir::UseAsConfigHome()
{
    const char* old = std::getenv("XDG_CONFIG_HOME");
    // Unset and set-but-empty are told apart so the destructor can restore either exactly.
    m_hadConfig = old != nullptr;
    m_savedConfig = old ? old : "";
    m_configSet = true;
    setenv("XDG_CONFIG_HOME", m_path.c_str(), 1);
}

void ScratchDir::WriteFile(const std::string& path, const std::string& content)
{
    std::ofstream(path, std::ios::binary) << content;
}

std::string ScratchDir::ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
