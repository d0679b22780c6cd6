#pragma once

#include <QList>
#include <sched.h>

// While it lives, Qt's network threads lag behind the main thread, as they may on a busy machine:
// they share the main thread's processor, which runs the main thread first, so they go on only while
// it waits. Qt names those threads itself; a network manager has one once it has sent a request.
// Raising the main thread's priority takes the right to do so (root has it).
class NetworkThreadLag
{
public:
    NetworkThreadLag();
    ~NetworkThreadLag();
    NetworkThreadLag(const NetworkThreadLag&) = delete;
    NetworkThreadLag& operator=(const NetworkThreadLag&) = delete;

    bool isLagging() const { return lagging_; }

private:
    QList<pid_t> threads_;
    cpu_set_t processors_{};
    int policy_ = SCHED_OTHER;
    sched_param priority_{};
    bool lagging_ = false;
};
