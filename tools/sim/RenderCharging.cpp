/*
 * Makes a fresh device folder, loads the plugin for the chosen build and has it draw the picture
 * from inside that folder. The working directory is process-wide, so it is saved before the call
 * and put back afterwards. Failures before drawing are reported on standard error and give status
 * 1.
 */
#include "RenderCharging.h"

#include "DeviceFolder.h"
#include "plugin/ChargingPlugin.h"

#include <dlfcn.h>
#include <iostream>
#include <system_error>

namespace sim {

namespace {

// The plugins are looked for beside the running program, or in the current directory if the
// program's own path cannot be read.
std::filesystem::path pluginPath(ChargingDisplayBuild build)
{
    std::error_code error;
    auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    auto folder = error ? std::filesystem::path(".") : program.parent_path();
    return folder / (build == ChargingDisplayBuild::App ? "quorvane-sim-charging-app.so" : "quorvane-sim-charging-addon.so");
}

}

int runRenderCharging(const RenderChargingOptions& options)
{
    // Must stay alive until the drawing is done, because its destructor removes the folder.
    auto device = TemporaryDeviceFolder::copyOfBuild();
    if (!device) {
        std::cerr << "quorvane-sim: the build's device folder " << buildDeviceFolder() << " is missing\n";
        return 1;
    }
    auto path = pluginPath(options.build);
    // RTLD_NOW makes an unresolved symbol fail here, where it can be reported, and not in the
    // middle of drawing. RTLD_LOCAL keeps the plugin's symbols from serving libraries loaded
    // later.
    void* plugin = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    auto render = plugin ? reinterpret_cast<RenderChargingInPlugin>(dlsym(plugin, renderChargingSymbol)) : nullptr;
    if (!render) {
        std::cerr << "quorvane-sim: cannot load " << path.string() << ": " << (plugin ? "no render function" : dlerror()) << "\n";
        return 1;
    }
    // The output path is taken before moving into the device folder, which
    // the add-on's build needs as its working directory.
    RenderChargingOptions resolved = options;
    resolved.out = std::filesystem::absolute(options.out);
    std::error_code error;
    auto previous = std::filesystem::current_path(error);
    std::filesystem::current_path(device->path(), error);
    if (error) {
        std::cerr << "quorvane-sim: cannot enter " << device->path().string() << "\n";
        return 1;
    }
    int status = render(resolved, device->path());
    // Steps out of the device folder before it is removed on return.
    std::filesystem::current_path(previous, error);
    return status;
}

}
