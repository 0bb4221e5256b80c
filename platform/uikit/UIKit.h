#pragma once

// Everything of UIKit that the system's views use, with the geometry and
// layers they are built on.

#include "NSTextAlignment.h"
#include "UIColor.h"
#include "UIDevice.h"
#include "UIFont.h"
#include "UIImage.h"
#include "UIImageView.h"
#include "UILabel.h"
#include "UIResponder.h"
#include "UIScreen.h"
#include "UIView.h"
#include "UIViewAutoresizing.h"
#include "UIViewContentMode.h"

#include "platform/quartzcore/CALayer.h"
#include "platform/quartzcore/Geometry.h"
