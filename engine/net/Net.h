#pragma once
// The net module: HTTP over libcurl's multi interface, polled by the frame loop, and a scripted fake.
#include "engine/net/CurlTransport.h"
#include "engine/net/FakeHttpTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/net/IHttpTransport.h"
#include "engine/net/Url.h"
