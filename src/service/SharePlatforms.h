#pragma once

// Gives the share SDK the WeChat, Weibo and QQ keys with the invitation link, lets QQ fall back to a
// web view and hides the platforms whose apps are missing. The app does it at launch and the goods
// detail page again, with the link of the profile cached by then.
void registerSharePlatforms();
