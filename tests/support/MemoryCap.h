#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <functional>
#include <optional>

// Hostile input runs under a memory cap, so that a regression that eats
// memory fails the test instead of the machine.
namespace MemoryCap {

// Runs `body` in a forked child whose address space may grow by at most
// `bytes` and which may use `cpuSeconds` of processor time: what `body`
// returned, or nothing when the child died (out of memory, a crash, the
// time spent). Only for code without threads of its own in the parent.
std::optional<QByteArray> run(qint64 bytes, int cpuSeconds, const std::function<QByteArray()> &body);

// Caps this whole process's address space at what it has now plus `bytes`
// (the soft limit: a later call may set it anew): for widget tests, where
// forking is not safe.
bool capThisProcess(qint64 bytes);

// What a child started with QProcess gets: its address space at most
// `bytes`, set between fork and exec (QProcess::setChildProcessModifier).
std::function<void()> childCap(qint64 bytes);

} // namespace MemoryCap
