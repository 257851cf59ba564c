#pragma once

#include "wml/core/WmlProblem.h"

#include <string_view>
#include <vector>

// Collects problems by byte offset while the check runs, and at the end
// gives each its line and column in one pass over the text. It stops
// collecting at a limit, so that a file of garbage gives a short answer.
class ProblemList
{
public:
    explicit ProblemList(qsizetype limit = 1000) : m_limit(limit) {}

    void error(ProblemKind kind, qsizetype offset, qsizetype length, const QString &message);
    void warning(ProblemKind kind, qsizetype offset, qsizetype length, const QString &message);
    bool full() const { return qsizetype(m_problems.size()) >= m_limit; }
    bool hasSyntaxError() const { return m_syntax; }

    // The problems in text order with lines and columns.
    QList<Problem> place(std::string_view text);

private:
    void add(Severity severity, ProblemKind kind, qsizetype offset, qsizetype length, const QString &message);

    qsizetype m_limit;
    std::vector<Problem> m_problems;
    bool m_syntax = false;
    bool m_overflow = false;
};

// A name or a value for a message: as UTF-8 text, cut short when long.
QString quoted(std::string_view text);
