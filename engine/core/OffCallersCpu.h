#pragma once

namespace eng {

// For a thread started to work beside the one that starts it. The kernel often puts a new thread
// on its parent's processor and runs it there first, so the parent stands still for a few
// milliseconds until one of the two is moved elsewhere. Made on the starting thread, it notes that
// processor; stepAside(), called first thing on the new thread, moves the new thread to another one
// and then lets it go anywhere again. Nothing changes on a machine of one processor, or where
// the thread may not run elsewhere.
class OffCallersCpu {
  public:
    OffCallersCpu();
    void stepAside() const;
    int callersCpu() const { return cpu_; }

  private:
    int cpu_ = -1;
};

}  // namespace eng
