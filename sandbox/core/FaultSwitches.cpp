/*
 * Gathers the command-line fault specs into one plan per request string, one per path and the
 * single elsewhere flag. Each spec reads the stored plan, adds its fault and stores the plan
 * again, so repeated specs for one key combine. The dispatcher then asks for the plan of each
 * request it handles.
 */
#include "sandbox/core/FaultSwitches.h"

bool FaultSwitches::add(const QString& spec, QString* error)
{
    if (spec == QLatin1String("elsewhere")) {
        loggedInElsewhere_ = true;
        return true;
    }
    // When a spec starting with "/" does not read as a path fault, it is still tried as a request
    // string below.
    if (spec.startsWith(u'/') && addPath(spec))
        return true;
    // The request string holds "=" itself: the first split whose left side names a request and whose
    // right side is a fault wins, so a message may contain "=" too.
    for (qsizetype at = spec.indexOf(u'='); at >= 0; at = spec.indexOf(u'=', at + 1)) {
        const RequestKey key = RequestKey::fromString(spec.left(at));
        FaultPlan plan = plans_.value(key.text());
        // The plan is stored only when both sides read, so a failed split adds nothing.
        if (key.isValid() && plan.add(spec.mid(at + 1))) {
            plans_.insert(key.text(), plan);
            return true;
        }
    }
    *error = QStringLiteral("cannot read the fault \"%1\"; expected REQUEST=FAULT, see --help").arg(spec);
    return false;
}

bool FaultSwitches::addPath(const QString& spec)
{
    // A path is split at its first "=", so the path itself cannot contain "=" but the fault may.
    // at <= 1 rejects a spec with no "=" or with the bare path "/".
    const qsizetype at = spec.indexOf(u'=');
    if (at <= 1)
        return false;
    FaultPlan plan = pathPlans_.value(spec.left(at));
    if (!plan.add(spec.mid(at + 1)))
        return false;
    pathPlans_.insert(spec.left(at), plan);
    return true;
}

QString FaultSwitches::helpText()
{
    // %1 is filled from loggedInElsewhereMessage(), so the help text shows the same words the
    // refusal sends.
    return QStringLiteral(
               "Faults (--fault \"REQUEST=FAULT\", repeatable; REQUEST is a request string such as\n"
               "\"act=api&ctrl=getIcon\" or \"mod=appapi&act=appset&ctrl=getset\"; faults for one request "
               "combine):\n"
               "  delay:SECONDS  answer only after SECONDS (fractions allowed), e.g. 25 to pass the "
               "client's\n"
               "                 20-second time-out\n"
               "  status500      answer status 500 with an HTML body\n"
               "  notjson        answer a body that is not JSON, with the JSON content type\n"
               "  successtype    answer \"success\" with the other JSON type: the text \"1\" where the "
               "number 1\n"
               "                 is usual, the number 1 where the text \"1\" is usual (0 and \"0\" "
               "likewise)\n"
               "  msg:TEXT       refuse the request with TEXT as \"msg\" (e.g. msg:请先登录)\n"
               "Paths outside the service's requests take \"/PATH=FAULT\", e.g. WeChat's stand-in\n"
               "\"/sns/oauth2/access_token=status404\" or \"/sns/userinfo=errcode\":\n"
               "  status404      answer 404 with an HTML body\n"
               "  notjson        answer a body that is not JSON\n"
               "  errcode        answer WeChat's refusal {\"errcode\":40029,\"errmsg\":\"invalid code\"}\n"
               "--fault elsewhere refuses every request that carries a \"token\" with \"%1\", as when the\n"
               "account has logged in on another device.")
        .arg(loggedInElsewhereMessage());
}
