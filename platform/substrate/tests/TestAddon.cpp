// A stand-in add-on: when loaded it appends its own file name to the
// environment variable SUBSTRATE_TEST_LOADED, so a test sees what was loaded
// and in which order.
#include <cstdlib>
#include <dlfcn.h>
#include <string>

namespace {

[[gnu::constructor]] void recordLoad()
{
    Dl_info info {};
    dladdr(reinterpret_cast<void*>(&recordLoad), &info);
    std::string path = info.dli_fname ? info.dli_fname : "?";
    std::string name = path.substr(path.find_last_of('/') + 1);
    const char* before = std::getenv("SUBSTRATE_TEST_LOADED");
    std::string list = before && *before ? std::string(before) + "," + name : name;
    setenv("SUBSTRATE_TEST_LOADED", list.c_str(), 1);
}

}
