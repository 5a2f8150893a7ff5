#pragma once

#include <poll.h>

#include <memory>
#include <string>

#include "link/hid_transport.h"

// One hidraw node opened on its file descriptor. Reads and writes are plain system calls on
// the descriptor, so a reader and a writer on two threads share no state of ours.
//
// Time-outs: a read waits in poll() for its time-out. A write first waits in poll() for the
// node to take it; hidraw reports every node writable, so that wait only bounds a driver that
// says otherwise. The transfer itself is bounded by the USB driver's own time-out (5 s for
// usbhid), whose expiry comes back as ETIMEDOUT and counts as a time-out too.
std::unique_ptr<HidConnection> OpenHidrawNode(const std::string& devNode, std::wstring serial);

// The poll() every wait of a node goes through, with the wait in milliseconds; a test puts its
// own in to see the waits asked. Null puts the real poll() back.
using HidrawPoll = int (*)(pollfd* fds, nfds_t count, int timeoutMs);
void SetHidrawPoll(HidrawPoll poll);
