#include "cli/PortRun.h"

#include "cli/ProgressBar.h"
#include "cli/TransferOptions.h"
#include "link/TransferSession.h"

#include <csignal>

namespace {

std::atomic_bool *activeCancel = nullptr;

extern "C" void cancelOnSignal(int)
{
    if (activeCancel)
        activeCancel->store(true);
}

// Installs the handlers for one run and puts the old ones back afterwards.
class CancelOnSignals {
public:
    explicit CancelOnSignals(std::atomic_bool &cancel)
    {
        activeCancel = &cancel;
        struct sigaction action {};
        action.sa_handler = cancelOnSignal;
        sigemptyset(&action.sa_mask);
        sigaction(SIGINT, &action, &m_oldInt);
        sigaction(SIGTERM, &action, &m_oldTerm);
    }
    ~CancelOnSignals()
    {
        sigaction(SIGINT, &m_oldInt, nullptr);
        sigaction(SIGTERM, &m_oldTerm, nullptr);
        activeCancel = nullptr;
    }

private:
    struct sigaction m_oldInt {};
    struct sigaction m_oldTerm {};
};

} // namespace

RunResult runOnPort(const TransferOptions &options, int commMode, const Procedure &procedure)
{
    LinkOptions link;
    link.commMode = commMode;
    link.pacing = options.pacing;
    link.extraWaitMs = options.extraWaitMs;

    RunControl control;
    ProgressBar bar;
    control.progress = [&bar](int count) { bar.show(count); };
    const CancelOnSignals handlers(control.cancel);
    // One run per command: the virtual radio starts from its factory memory.
    TransferSession session;
    return session.run(options.port, link, control, procedure);
}
