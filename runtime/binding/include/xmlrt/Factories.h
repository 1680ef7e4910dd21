#pragma once

#include <xmlrt/Member.h>
#include <xmlrt/XmlBindingHandle.h>
#include <xmlrt/XmlMarshaller.h>

#include <map>
#include <string>

namespace xmlrt {

// A binding fills these registries when it is loaded and never takes an entry out, so a factory can be
// called only while its library stays loaded. Nothing here takes a lock.

/// The process-wide table of registries, keyed by the run-time name of the type that their factories make.
XMLRT_BINDING_API std::map<std::string, void*>& getXmlBindingFactorySingletons();

XMLRT_BINDING_API std::map<XmlName, XmlBindingHandle (*)()>& objectFactoryMap();
XMLRT_BINDING_API std::map<XmlName, Member (*)()>& memberFactoryMap();
/// The caller owns the marshallers that these factories make.
XMLRT_BINDING_API std::map<XmlName, Marshaller* (*)()>& marshallerFactoryMap();

} // namespace xmlrt
