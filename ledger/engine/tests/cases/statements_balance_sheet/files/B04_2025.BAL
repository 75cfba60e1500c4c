--------------------------------------------------------------------------------
[B0400001-BAL] 01 Seaside Traders Pty Ltd                              PAGE 0001
--------------------------------------------------------------------------------
ASSETS                                                                          
  Debtors - Smith                          1,235                                
  Debtors - Jones                            800                                
  Cash at Bank                            12,501                                
  Stock on Hand                            1,400                                
                                       ---------                                
Total Assets                                        15,936                      
LIABILITIES                                                                     
  Trade Creditors                          3,300                                
  GST Collected                       (       50)                               
                                       ---------                                
Total Liabilities                                    3,250                      
EQUITY                                                                          
  Capital                                 11,500                                
  Retained Profits                         1,186                                
                                       ---------                                
Total Equity                                        12,686                      
                                                 ---------                      
Net Assets less Equity                                             0            
