/*
 * Computes the memory of a process and all its descendants from /proc: processTree links each
 * process to its parent through parentOf and walks down from the root, pssKiB reads one process's
 * Pss, and treeMemory sums these in MiB with a count. The result is a snapshot, so processes
 * starting or ending during the scan may be missed.
 */
#pragma once

// Proportional set size of a process and every process it started, from
// /proc: the memory figure of the start-up benchmark.

#include <dirent.h>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <sys/types.h>
#include <vector>

namespace kestrava::bench {

// Returns -1 when the stat file cannot be read; close + 2 skips ") " to reach the state and parent
// fields.
inline pid_t parentOf(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(in, line);
    // The name may hold blanks: the fields after it follow the last ')'.
    const auto close = line.rfind(')');
    if (close == std::string::npos)
        return -1;
    std::istringstream rest(line.substr(close + 2));
    char state = 0;
    pid_t parent = -1;
    rest >> state >> parent;
    return parent;
}

// Breadth-first list with root first. Root is included even if it is no longer running.
inline std::vector<pid_t> processTree(pid_t root)
{
    std::multimap<pid_t, pid_t> children;
    if (DIR* proc = ::opendir("/proc")) {
        while (const dirent* entry = ::readdir(proc)) {
            const pid_t pid = static_cast<pid_t>(std::atoi(entry->d_name));
            if (pid > 0)
                children.emplace(parentOf(pid), pid);
        }
        ::closedir(proc);
    }
    std::vector<pid_t> tree{root};
    for (std::size_t k = 0; k < tree.size(); ++k) {
        const auto range = children.equal_range(tree[k]);
        for (auto it = range.first; it != range.second; ++it)
            tree.push_back(it->second);
    }
    return tree;
}

// Returns 0 when the file cannot be read or has no Pss line; each other line is skipped whole.
inline long pssKiB(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/smaps_rollup");
    std::string key;
    long value = 0;
    while (in >> key) {
        if (key == "Pss:") {
            in >> value;
            return value;
        }
        in.ignore(1 << 20, '\n');
    }
    return 0;
}

struct TreeMemory
{
    double mib = 0;
    int processes = 0;
};

// Example: 2048 KiB and 1024 KiB give 3.0 MiB and processes 2; a process read as 0 KiB still
// counts.
inline TreeMemory treeMemory(pid_t root)
{
    TreeMemory memory;
    for (const pid_t pid : processTree(root)) {
        memory.mib += static_cast<double>(pssKiB(pid)) / 1024.0;
        ++memory.processes;
    }
    return memory;
}

} // namespace kestrava::bench
