// Loading a library at run time and looking up its symbols: LoadLibrary on Windows, dlopen on
// Linux. Only this header's two implementations know the difference.
#pragma once

#include <string>

class DynamicLibrary {
  public:
    DynamicLibrary() = default;
    DynamicLibrary(const DynamicLibrary&) = delete;
    DynamicLibrary& operator=(const DynamicLibrary&) = delete;
    ~DynamicLibrary(); // the library stays loaded: the plugin's services live until exit

    // False with a readable reason when the library cannot be loaded.
    bool open(const std::string& path, std::string& error);
    void* symbol(const char* name) const;
    void* nativeHandle() const { return handle_; }

  private:
    void* handle_ = nullptr;
};

// The folder of the running program, and the plugin's file name in this build.
std::string programDirectory();
std::string pluginFileName();
