#pragma once

// SpringBoard's interface controller: "sharedInstance" (a class method)
// gives the running SpringBoard's, or null while none runs, and
// "activateApplicationAnimated:" brings an application to the front. An app
// whose program runs already is brought to the front; otherwise its
// program is started in the device folder. A program that is not there
// yet gives one line on standard error, and SpringBoard goes on.
//
// With launching off it only records the activation. The programs it
// started end with it. Main thread only.

#include "ChildProcess.h"
#include "SBApplication.h"
#include "SpringBoardObserver.h"

#include <map>
#include <vector>

namespace platform {

class SBUIController final : public NSObject {
    PLATFORM_OBJECT(SBUIController, NSObject)
public:
    enum class Launching { On, Off };

    [[nodiscard]] static Ref<SBUIController> create(std::filesystem::path deviceRoot, Launching);
    ~SBUIController() override;

    [[nodiscard]] static SBUIController* sharedInstance() { return s_shared; }
    static void setSharedInstance(SBUIController* controller) { s_shared = controller; }

    void addObserver(SpringBoardObserver&);
    void removeObserver(SpringBoardObserver&);

    // activateApplicationAnimated:
    void activateApplicationAnimated(SBApplication&);

    // The application last activated, or null.
    [[nodiscard]] SBApplication* frontmostApplication() const { return m_frontmost.get(); }
    [[nodiscard]] bool isRunning(const SBApplication&);
    // Ends every program it started.
    void terminateApplications();

private:
    SBUIController(std::filesystem::path deviceRoot, Launching);
    void launch(SBApplication&);

    template<typename Notify>
    void notifyObservers(Notify&& notify)
    {
        // A copy: an observer may remove itself while told.
        auto observers = m_observers;
        for (auto* observer : observers)
            notify(*observer);
    }

    static SBUIController* s_shared;
    std::filesystem::path m_deviceRoot;
    Launching m_launching;
    std::vector<SpringBoardObserver*> m_observers;
    std::map<std::string, ChildProcess> m_running;
    RefPtr<SBApplication> m_frontmost;
};

}
