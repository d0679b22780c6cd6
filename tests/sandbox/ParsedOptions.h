#pragma once

#include "sandbox/core/SandboxOptions.h"

#include <QCommandLineParser>
#include <QStringList>
#include <gtest/gtest.h>
#include <optional>

// The options rebate-sandbox takes from a command line with these arguments; none, with the reason in
// `error`, when it refuses them. A command line the parser itself cannot read fails the test.
inline std::optional<SandboxOptions> parsedOptions(const QStringList& arguments, QString* error)
{
    QCommandLineParser parser;
    SandboxOptions::describe(parser);
    if (!parser.parse(QStringList{QStringLiteral("rebate-sandbox")} + arguments)) {
        ADD_FAILURE() << parser.errorText().toStdString();
        return std::nullopt;
    }
    return SandboxOptions::fromParser(parser, error);
}
