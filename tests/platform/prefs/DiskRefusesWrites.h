#pragma once

#include <sys/resource.h>

namespace engine::testing {

// While alive, every write this process makes to a regular file fails with EFBIG, as on a full
// disk: the file-size limit drops to 0 and SIGXFSZ is ignored. It is what makes SQLite's commit
// really fail for a test run as root, whom permissions do not stop, and whose open descriptors
// keep writing to a file even after it is replaced or its folder is moved. Pipes and terminals
// are not affected; gtest's output to a file would be, so keep the scope short.
class DiskRefusesWrites {
public:
    DiskRefusesWrites();
    ~DiskRefusesWrites();
    DiskRefusesWrites(const DiskRefusesWrites&) = delete;
    DiskRefusesWrites& operator=(const DiskRefusesWrites&) = delete;

private:
    rlimit saved_{};
    void (*savedHandler_)(int) = nullptr;
};

} // namespace engine::testing
