#pragma once

// Whether the running Qt libraries are exactly the version this program was built against: only
// then may it rely on Qt's private headers (their layouts and behaviour change between versions).
bool isBuiltAgainstRunningQt();
