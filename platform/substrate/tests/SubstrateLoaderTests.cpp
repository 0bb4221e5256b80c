/*
 * Runs the loader on a temporary device folder filled with copies of one real add-on. Each copy,
 * when opened, appends its file name to an environment variable, so that variable tells what was
 * loaded and in what order, independently of the returned handles. Tests place libraries and
 * filters, call the loader as a process named SpringBoard, then compare the variable. Since it
 * belongs to the whole process, it has to be cleared before each load whose outcome is compared.
 */
#include "platform/substrate/SubstrateLoader.h"

#include "platform/runtime/ClassBuilder.h"
#include "platform/runtime/NSObject.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace platform::testing {

namespace fs = std::filesystem;

// Wraps the given entries in a "Filter" dictionary; an empty body gives a filter without lists.
std::string plist(const std::string& filterBody)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>Filter</key><dict>" + filterBody
        + "</dict></dict></plist>\n";
}

// Returns one key with its array, so several lists can be joined by plain concatenation. Names go
// in unescaped and must not contain XML markup characters.
std::string list(const char* key, std::initializer_list<const char*> names)
{
    std::string body = std::string("<key>") + key + "</key><array>";
    for (auto* name : names)
        body += std::string("<string>") + name + "</string>";
    return body + "</array>";
}

class SubstrateLoaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Process id and test name keep parallel runs apart; removing the folder first clears what
        // an aborted run may have left under the same name.
        m_root = fs::temp_directory_path() / ("substrate-loader-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_root);
        fs::create_directories(substrateLibraryFolder(m_root));
        unsetenv("SUBSTRATE_TEST_LOADED");
    }
    void TearDown() override { fs::remove_all(m_root); }

    // Without a filter no property list is written, which is the case that loads everywhere.
    // Separate copies matter: dlopen would return the existing handle for a file already open,
    // without running its initialiser again.
    void addLibrary(const std::string& name, const std::optional<std::string>& filter = std::nullopt)
    {
        fs::copy_file(SUBSTRATE_TEST_ADDON, substrateLibraryFolder(m_root) / (name + ".dylib"));
        if (filter)
            write(name + ".plist", *filter);
    }
    void write(const std::string& name, const std::string& contents)
    {
        std::ofstream(substrateLibraryFolder(m_root) / name) << contents;
    }
    // An unset variable reads as an empty string, meaning that no add-on ran.
    static std::string loaded()
    {
        const char* value = std::getenv("SUBSTRATE_TEST_LOADED");
        return value ? value : "";
    }

    fs::path m_root;
    ProcessIdentity m_springBoard { "SpringBoard", { "com.apple.springboard", "com.apple.UIKit" } };
};

TEST_F(SubstrateLoaderTest, LoadsInByteWiseNameOrderAndHonoursFilters)
{
    addLibrary("b_second");
    addLibrary("A_first", plist(list("Bundles", { "com.apple.springboard" })));
    addLibrary("c_other_app", plist(list("Bundles", { "com.example.mail" })));
    addLibrary("d_executable", plist(list("Executables", { "SpringBoard" })));

    auto libraries = loadSubstrateLibraries(m_root, m_springBoard);
    EXPECT_EQ(libraries.size(), 3u);
    // The libraries were added with "b_second" first, so this order comes from the sort.
    // "c_other_app" is missing because its bundle is not in the process.
    EXPECT_EQ(loaded(), "A_first.dylib,b_second.dylib,d_executable.dylib");
}

TEST_F(SubstrateLoaderTest, AllPresentListsMustMatchUnlessModeIsAny)
{
    // Registered before the loads, because the "Classes" list is checked against the runtime while
    // loading.
    Class present = ClassBuilder("SubstrateLoaderPresentClass", NSObject::classObject()).build();
    ASSERT_NE(present, nullptr);
    struct Case {
        const char* name;
        std::string filter;
        bool loads;
    } cases[] = {
        { "bundle_and_executable", plist(list("Bundles", { "com.apple.springboard" }) + list("Executables", { "SpringBoard" })), true },
        { "bundle_but_not_executable", plist(list("Bundles", { "com.apple.springboard" }) + list("Executables", { "Mail" })), false },
        { "any_of_them", plist(list("Bundles", { "com.example.mail" }) + list("Executables", { "SpringBoard" }) + "<key>Mode</key><string>Any</string>"), true },
        { "class_present", plist(list("Classes", { "NoSuchClass", "SubstrateLoaderPresentClass" })), true },
        { "class_absent", plist(list("Classes", { "NoSuchClass" })), false },
        { "framework_bundle", plist(list("Bundles", { "com.apple.UIKit" })), true },
        { "no_lists", plist(""), true },
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the folder so that a case sees its own library alone. The differing case names
        // also give each library a new path.
        fs::remove_all(substrateLibraryFolder(m_root));
        fs::create_directories(substrateLibraryFolder(m_root));
        unsetenv("SUBSTRATE_TEST_LOADED");
        addLibrary(c.name, c.filter);
        loadSubstrateLibraries(m_root, m_springBoard);
        EXPECT_EQ(loaded(), c.loads ? std::string(c.name) + ".dylib" : "");
    }
}

TEST_F(SubstrateLoaderTest, BadFilterOrBrokenLibraryIsReportedAndTheRestStillLoads)
{
    // Sorted ahead of the good library, both bad entries are met first, so loading "c_good" proves
    // the loader went on after them.
    addLibrary("a_bad_filter", std::string("this is { not a property list"));
    write("b_broken.dylib", "not a shared library");
    addLibrary("c_good");

    ::testing::internal::CaptureStderr();
    auto libraries = loadSubstrateLibraries(m_root, m_springBoard);
    std::string errors = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(loaded(), "c_good.dylib");
    EXPECT_EQ(libraries.size(), 1u);
    EXPECT_NE(errors.find("skipping a_bad_filter.dylib: a_bad_filter.plist is not a valid property list\n"), std::string::npos);
    EXPECT_NE(errors.find("cannot load b_broken.dylib"), std::string::npos);
    // One line for the unreadable filter and one for the broken library, with nothing printed for
    // the good one.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 2);
}

TEST_F(SubstrateLoaderTest, MissingFolderLoadsNothing)
{
    // Removes the device folder itself, so listing the add-on folder fails; that must give an
    // empty result and no exception.
    fs::remove_all(m_root);
    EXPECT_TRUE(loadSubstrateLibraries(m_root, m_springBoard).empty());
}

}
