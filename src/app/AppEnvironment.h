#pragma once

struct LaunchOptions;

// Points the app's storage and settings where the launch options say, before anything reads them.
class AppEnvironment
{
public:
    static void apply(const LaunchOptions& options);
};
