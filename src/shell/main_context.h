#pragma once

#include "platform/mvc/view/view_context.h"
#include "shell/shell.h"

namespace korvana::shell {

/// The shell's context: the root of all contexts, which holds every instance that several modules share.
class MainContext final : public mvc::ViewContext {
public:
    /// The setup must outlive `start()`.
    MainContext(Shell& contextView, const ShellSetup& setup) : ViewContext(contextView), setup_(setup) {}

private:
    void startup() override;
    void mapSharedServices();

    const ShellSetup& setup_;
};

} // namespace korvana::shell
