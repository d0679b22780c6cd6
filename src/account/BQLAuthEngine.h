#pragma once

// The social sign-in engine. Start-up registers the client libraries it signs in with.
class BQLAuthEngine
{
public:
    // Registers the WeChat library with the WeChat app id and the Weibo library, debug mode off.
    static void initialAuthEngine();
};
