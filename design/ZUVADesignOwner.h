#pragma once
// The window that wants to hear about the design's state (path and modified
// flag). The view implements it by posting an event to itself, so the
// notification is handled after the operation that caused it has returned.
#include <string>

class CZUVADesignOwner {
public:
    virtual ~CZUVADesignOwner() = default;
    // path is the owner's own copy: the design may change its path again
    // before the owner gets round to handling the notification.
    virtual void PostDesignState(std::string path, int modified) = 0;
};
