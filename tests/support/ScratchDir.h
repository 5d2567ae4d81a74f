// A temporary directory for one test, removed with everything in it afterwards;
// it can also stand in as $XDG_CONFIG_HOME.
#pragma once

#include <string>

class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::string& Path() const { return m_path; }
    std::string File(const std::string& name) const { return m_path + "/" + name; }
    // Points XDG_CONFIG_HOME here until destruction.
    void UseAsConfigHome();
    static void WriteFile(const std::string& path, const std::string& content);
    static std::string ReadFile(const std::string& path);

private:
    std::string m_path;
    std::string m_savedConfig;
    bool m_hadConfig = false;
    bool m_configSet = false;
};
