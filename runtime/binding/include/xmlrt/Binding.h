#pragma once

// The whole interface of the runtime: xmlrt_binding, and xmlrt_core below it.

#include <xmlrt/Core.h>
#include <xmlrt/Factories.h>
#include <xmlrt/Member.h>
#include <xmlrt/XmlBindingBody.h>
#include <xmlrt/XmlBindingHandle.h>
#include <xmlrt/XmlBindingSimpleHandle.h>
#include <xmlrt/XmlMarshaller.h>
