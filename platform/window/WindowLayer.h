// Everything of the platform's window layer an application or component uses, in
// one include.
#pragma once

#include "platform/window/CClientDC.h"
#include "platform/window/CPaintDC.h"
#include "platform/window/CWindowDC.h"
#include "platform/window/CWnd.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowApi.h"
#include "platform/window/WindowStyles.h"
#include "platform/window/WindowTypes.h"
