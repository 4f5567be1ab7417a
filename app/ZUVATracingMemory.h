#pragma once
// The picture to trace last laid over each design file, and how strongly,
// remembered in a file of its own in the per-user profile folder
// (~/.config/zuva/tracing.ini): never in the design file or the settings file.
#include <QString>

struct ZUVATracingChoice {
    QString picture;  // empty: none
    int opacity = 40;  // percent
};

// The choice kept for a design file; an empty picture when none is.
ZUVATracingChoice ZUVARecallTracing(const QString &designPath);
// Keeps the choice for a design file. False when it could not be written.
bool ZUVARememberTracing(const QString &designPath, const ZUVATracingChoice &choice);
