#pragma once

// The whole interface of xmlrt_core.

#include <xmlrt/CString.h>
#include <xmlrt/DecimalInit.h>
#include <xmlrt/Exception.h>
#include <xmlrt/HandleBase.h>
#include <xmlrt/HashSet.h>
#include <xmlrt/XmlAttribute.h>
#include <xmlrt/XmlName.h>
#include <xmlrt/XmlReader.h>
#include <xmlrt/XmlSchemaUtils.h>
#include <xmlrt/XmlValidator.h>
#include <xmlrt/XmlWriter.h>
