// Everything of the platform's base layer in one include.
#pragma once

#include "platform/base/CString.h"
#include "platform/base/Geometry.h"
#include "platform/base/Messages.h"
#include "platform/base/SysColors.h"
#include "platform/base/SysMetrics.h"
#include "platform/base/Time.h"
#include "platform/base/Types.h"
#include "platform/base/VirtualKeys.h"
